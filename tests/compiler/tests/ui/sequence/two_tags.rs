use quarn_derive::Sequence;

#[derive(Sequence)]
struct TwoClasses {
    #[asn1(context_specific = "0", application = "0")]
    value: u8,
}

#[derive(Sequence)]
struct OverTwoAttributes {
    #[asn1(private = "1")]
    #[asn1(optional = "true", context_specific = "1")]
    value: Option<u8>,
}

#[derive(Sequence)]
#[asn1(application = "1", private = "1")]
struct TypeWithTwoTags {
    value: u8,
}

fn main() {}
