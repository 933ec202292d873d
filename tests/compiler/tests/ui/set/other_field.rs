use quarn::asn1::Any;
use quarn_derive::Set;

// The unlisted components are kept in one field, wherever it stands among the listed ones.
#[derive(Set)]
struct Extensible<'a> {
    #[asn1(other = "true")]
    rest: Vec<Any<'a>>,
    version: u8,
    #[asn1(other = "true")]
    later: Vec<Any<'a>>,
}

fn main() {}
