use quarn::asn1::Any;
use quarn_derive::Sequence;

// `{ count: None, total: 5 }` would encode as one INTEGER, which decodes as `count`.
#[derive(Sequence)]
struct Counts {
    count: Option<u32>,
    total: u32,
}

fn enabled() -> bool {
    true
}

// The run of fields that may be absent goes on to the next required one.
#[derive(Sequence)]
struct Flags {
    #[asn1(default = "enabled")]
    enabled: bool,
    #[asn1(context_specific = "0")]
    level: Option<u8>,
    visible: bool,
}

// An optional `Any` takes whatever comes next.
#[derive(Sequence)]
struct Open<'a> {
    parameters: Option<Any<'a>>,
    version: u8,
}

fn main() {}
