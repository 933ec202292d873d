use quarn_derive::Sequence;

// The later of the two entries is underlined.
#[derive(Sequence)]
struct Record {
    #[asn1(constructed = "true")]
    #[asn1(constructed = "true")]
    value: u8,
}

fn main() {}
