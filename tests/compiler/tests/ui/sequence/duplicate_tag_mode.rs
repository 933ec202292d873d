use quarn_derive::Sequence;

#[derive(Sequence)]
#[asn1(tag_mode = "EXPLICIT", tag_mode = "IMPLICIT")]
struct OneAttribute {
    value: u8,
}

#[derive(Sequence)]
#[asn1(tag_mode = "EXPLICIT")]
#[asn1(tag_mode = "IMPLICIT")]
struct TwoAttributes {
    value: u8,
}

#[derive(Sequence)]
struct OnAField {
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", tag_mode = "IMPLICIT")]
    value: u8,
}

fn main() {}
