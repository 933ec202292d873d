use quarn::asn1::{Ia5StringRef, Utf8StringRef};
use quarn_derive::{Choice, Set};

#[derive(Choice)]
#[asn1(tag_mode = "IMPLICIT")]
enum Reach<'a> {
    #[asn1(context_specific = "0")]
    Phone(Utf8StringRef<'a>),
    #[asn1(context_specific = "1")]
    Email(Ia5StringRef<'a>),
}

// The CHOICE's second alternative has the name's tag, which only the order's constant sees.
#[derive(Set)]
#[asn1(tag_mode = "IMPLICIT")]
struct Contact<'a> {
    reach: Reach<'a>,
    #[asn1(context_specific = "1")]
    name: Utf8StringRef<'a>,
}

fn main() {
    let _ = <Contact as quarn::Set>::CANONICAL_ORDER;
}
