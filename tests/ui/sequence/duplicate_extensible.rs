use quarn_derive::Sequence;

// The later of the two entries is underlined.
#[derive(Sequence)]
struct Record {
    #[asn1(extensible = "true")]
    #[asn1(extensible = "false")]
    value: u8,
}

fn main() {}
