use quarn_derive::Choice;

#[derive(Choice)]
#[asn1(application = "1")]
enum Tagged {
    Flag(bool),
}

fn main() {}
