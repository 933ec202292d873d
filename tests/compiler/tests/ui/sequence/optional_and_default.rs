use quarn_derive::Sequence;

fn zero() -> u8 {
    0
}

#[derive(Sequence)]
struct Versioned {
    #[asn1(context_specific = "0", default = "zero", optional = "true")]
    version: u8,
}

fn main() {}
