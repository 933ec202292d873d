use quarn_derive::Sequence;

#[derive(Sequence)]
#[asn1(tag_mode = "Explicit")]
struct MixedCaseMode {
    value: u8,
}

#[derive(Sequence)]
struct TagNumberTooLarge {
    #[asn1(context_specific = "4294967296")]
    value: u8,
}

#[derive(Sequence)]
struct CapitalisedFlag {
    #[asn1(optional = "True")]
    value: Option<u8>,
}

#[derive(Sequence)]
struct UnknownType {
    #[asn1(type = "INTEGER")]
    value: u8,
}

fn main() {}
