use quarn_derive::Sequence;

#[derive(Sequence)]
struct Misspelt {
    #[asn1(optinal = "true")]
    value: Option<u8>,
}

#[derive(Sequence)]
struct LongerPath {
    #[asn1(a::optional = "true")]
    value: Option<u8>,
}

fn main() {}
