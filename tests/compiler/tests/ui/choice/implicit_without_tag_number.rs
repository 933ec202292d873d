use quarn_derive::Choice;

// The mode comes from the enum; the variant has no `context_specific` to go with it.
#[derive(Choice)]
#[asn1(tag_mode = "IMPLICIT")]
enum Value {
    #[asn1(context_specific = "0")]
    Flag(bool),
    #[asn1(type = "UTF8String")]
    Name(String),
}

fn main() {}
