use quarn::asn1::{Ia5StringRef, OctetStringRef};
use quarn_derive::Choice;

// The tag mode differs, the number does not: a decoder could not tell the two apart.
#[derive(Choice)]
#[asn1(tag_mode = "IMPLICIT")]
enum Name<'a> {
    #[asn1(context_specific = "1")]
    Email(Ia5StringRef<'a>),
    #[asn1(context_specific = "2")]
    Dns(Ia5StringRef<'a>),
    #[asn1(context_specific = "1", tag_mode = "EXPLICIT")]
    Other(OctetStringRef<'a>),
}

fn main() {}
