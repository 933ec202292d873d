use quarn_derive::ValueOrd;

#[derive(ValueOrd)]
#[asn1(private = "3")]
enum Tagged {
    Flag(bool),
}

#[derive(ValueOrd)]
#[asn1(optional = "true")]
struct Untagged {
    flag: bool,
}

fn main() {}
