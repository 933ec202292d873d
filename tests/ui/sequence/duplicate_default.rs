use quarn_derive::Sequence;

fn zero() -> u8 {
    0
}

// The later of the two entries is underlined.
#[derive(Sequence)]
struct Record {
    #[asn1(default = "zero")]
    #[asn1(default = "zero")]
    value: u8,
}

fn main() {}
