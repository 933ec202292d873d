use quarn_derive::Sequence;

// The later of the two entries is underlined.
#[derive(Sequence)]
struct Record {
    #[asn1(type = "UTF8String")]
    #[asn1(type = "UTF8String")]
    value: &'static str,
}

fn main() {}
