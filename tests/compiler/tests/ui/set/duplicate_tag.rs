use quarn_derive::Set;

// Two components of one tag would have no place in the canonical order.
#[derive(Set)]
struct Name {
    #[asn1(context_specific = "0")]
    surname: u8,
    #[asn1(context_specific = "1")]
    initials: u8,
    #[asn1(context_specific = "0")]
    given_name: u8,
}

fn main() {}
