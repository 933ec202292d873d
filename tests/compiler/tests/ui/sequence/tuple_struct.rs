use quarn_derive::Sequence;

// The whole first field is underlined, its attributes and visibility included.
#[derive(Sequence)]
struct Pair(#[asn1(optional = "true")] pub Option<u8>, u16);

fn main() {}
