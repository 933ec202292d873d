use quarn_derive::Sequence;

fn zero() -> u8 {
    0
}

// `version` may be absent, and the optional `extra` between keeps the run open up to `serial`,
// the next field that must be present.
#[derive(Sequence)]
struct Head {
    #[asn1(context_specific = "0", default = "zero")]
    version: u8,
    #[asn1(context_specific = "1")]
    extra: Option<u8>,
    #[asn1(context_specific = "0")]
    serial: u8,
}

fn main() {}
