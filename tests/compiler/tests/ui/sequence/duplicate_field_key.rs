use quarn_derive::Sequence;

fn zero() -> u8 {
    0
}

// In each, the later of the two entries is underlined.
#[derive(Sequence)]
struct Constructed {
    #[asn1(constructed = "true")]
    #[asn1(constructed = "true")]
    value: u8,
}

#[derive(Sequence)]
struct ContextSpecific {
    #[asn1(context_specific = "1")]
    #[asn1(context_specific = "2")]
    value: u8,
}

#[derive(Sequence)]
struct WithDefault {
    #[asn1(default = "zero")]
    #[asn1(default = "zero")]
    value: u8,
}

#[derive(Sequence)]
struct Extensible {
    #[asn1(extensible = "true")]
    #[asn1(extensible = "false")]
    value: u8,
}

// A flag set to false counts as set.
#[derive(Sequence)]
struct Optional {
    #[asn1(optional = "false")]
    #[asn1(optional = "true")]
    value: Option<u8>,
}

#[derive(Sequence)]
struct Type {
    #[asn1(type = "UTF8String")]
    #[asn1(type = "UTF8String")]
    value: &'static str,
}

fn main() {}
