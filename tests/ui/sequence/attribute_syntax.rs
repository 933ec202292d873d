use quarn_derive::Sequence;

// Syntax errors are placed on the whole attribute.
#[derive(Sequence)]
struct Unquoted {
    #[asn1(optional = true)]
    value: Option<u8>,
}

fn main() {}
