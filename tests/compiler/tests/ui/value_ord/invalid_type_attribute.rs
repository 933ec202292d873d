use quarn_derive::ValueOrd;

#[derive(ValueOrd)]
#[asn1(type = "UTF8String")]
struct Name<'a> {
    value: &'a str,
}

// The type's attributes are read before the kind of item is looked at.
#[derive(ValueOrd)]
#[asn1(tag_mode = "IMPLICIT", optional = "true")]
union Bits {
    byte: u8,
}

fn main() {}
