use quarn::asn1::SetOf;
use quarn_derive::Choice;

// An IMPLICIT TAGS module, where the tag of `not [2] Filter` is explicit all the same.
#[derive(Choice)]
#[asn1(tag_mode = "IMPLICIT")]
enum Filter {
    #[asn1(context_specific = "0")]
    And(SetOf<Filter>),
    #[asn1(context_specific = "2")]
    Not(Box<Filter>),
}

fn main() {}
