use quarn_derive::Choice;

// Attribute entries are read before `extensible` and the shape are judged.
#[derive(Choice)]
enum Value {
    #[asn1(extensible = "true", optinal = "true")]
    Empty,
}

fn main() {}
