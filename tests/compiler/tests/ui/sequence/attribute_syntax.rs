use quarn_derive::Sequence;

// Syntax errors are placed on the whole attribute.
#[derive(Sequence)]
struct Unquoted {
    #[asn1(optional = true)]
    value: Option<u8>,
}

#[derive(Sequence)]
struct NoArguments {
    #[asn1]
    value: u8,
}

#[derive(Sequence)]
#[asn1 = "EXPLICIT"]
struct NameValue {
    value: u8,
}

fn main() {}
