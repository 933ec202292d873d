use quarn_derive::Sequence;

fn zero() -> u8 {
    0
}

// Only the first faulty field in declaration order is reported.
#[derive(Sequence)]
struct Record {
    id: u8,
    #[asn1(default = "zero", optional = "true")]
    version: u8,
    #[asn1(optinal = "true")]
    extra: Option<u8>,
}

fn main() {}
