use quarn_derive::Sequence;

// A flag set to false counts as set: the later entry is underlined.
#[derive(Sequence)]
struct Record {
    #[asn1(optional = "false")]
    #[asn1(optional = "true")]
    value: Option<u8>,
}

fn main() {}
