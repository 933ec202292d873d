use quarn::asn1::Any;
use quarn_derive::Sequence;

// The components after the known ones are collected by the last field.
#[derive(Sequence)]
struct Extensible<'a> {
    #[asn1(other = "true")]
    unknown: Vec<Any<'a>>,
    version: u8,
}

fn main() {}
