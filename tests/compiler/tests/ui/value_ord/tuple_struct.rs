use quarn_derive::ValueOrd;

// The whole first field is underlined, its attributes and visibility included, and the name test
// comes before the field's own (here bad) attribute.
#[derive(ValueOrd)]
struct Pair(#[asn1(type = "INTEGER")] pub u8, u16);

fn main() {}
