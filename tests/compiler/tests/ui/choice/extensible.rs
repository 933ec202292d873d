use quarn_derive::Choice;

// Checked before the variant's shape, so the unit variant is not what is reported.
#[derive(Choice)]
enum Value {
    Flag(bool),
    #[asn1(extensible = "true")]
    Open,
}

fn main() {}
