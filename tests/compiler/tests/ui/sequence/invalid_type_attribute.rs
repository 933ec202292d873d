use quarn_derive::Sequence;

#[derive(Sequence)]
#[asn1(type = "UTF8String")]
struct Name {
    value: u8,
}

fn main() {}
