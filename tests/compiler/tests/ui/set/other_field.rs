use quarn::asn1::Any;
use quarn_derive::Set;

#[derive(Set)]
struct Extensible<'a> {
    version: u8,
    #[asn1(other = "true")]
    rest: Vec<Any<'a>>,
}

fn main() {}
