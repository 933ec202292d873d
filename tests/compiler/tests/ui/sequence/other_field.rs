use quarn::asn1::{Any, OctetStringRef};
use quarn_derive::Sequence;

// The components after the known ones are collected by the last field.
#[derive(Sequence)]
struct Extensible<'a> {
    #[asn1(other = "true")]
    unknown: Vec<Any<'a>>,
    version: u8,
}

// They are kept as they came, in an `Any` or an `OwnedAny`.
#[derive(Sequence)]
struct NotAny<'a> {
    version: u8,
    #[asn1(other = "true")]
    unknown: Vec<OctetStringRef<'a>>,
}

fn main() {}
