use quarn_derive::Sequence;

// The later of the two entries is underlined.
#[derive(Sequence)]
struct Record {
    #[asn1(context_specific = "1")]
    #[asn1(context_specific = "2")]
    value: u8,
}

fn main() {}
