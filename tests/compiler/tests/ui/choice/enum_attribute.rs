use quarn_derive::Choice;

// Enum-level entries are read before any variant, whose fault stays unreported.
#[derive(Choice)]
#[asn1(type = "UTF8String")]
enum Value {
    Empty,
}

fn main() {}
