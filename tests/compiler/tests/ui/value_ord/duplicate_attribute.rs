use quarn_derive::ValueOrd;

// The later entry's name is underlined, also when the two entries are in separate attributes.
#[derive(ValueOrd)]
struct Record {
    #[asn1(optional = "false")]
    #[asn1(optional = "true")]
    id: Option<u8>,
}

fn main() {}
