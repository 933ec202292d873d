use quarn::asn1::{Any, OctetStringRef};
use quarn_derive::Choice;

// The variant that takes every other tag has no tag of its own, holds an `Any`, and is one.
#[derive(Choice)]
enum Tagged<'a> {
    #[asn1(other = "true", context_specific = "3")]
    Unknown(Any<'a>),
}

#[derive(Choice)]
enum NotAny<'a> {
    #[asn1(other = "true")]
    Unknown(OctetStringRef<'a>),
}

#[derive(Choice)]
enum Two<'a> {
    #[asn1(other = "true")]
    First(Any<'a>),
    Known(bool),
    #[asn1(other = "true")]
    Second(Any<'a>),
}

fn main() {}
