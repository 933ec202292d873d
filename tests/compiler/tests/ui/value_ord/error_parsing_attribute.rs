use quarn_derive::ValueOrd;

// Only the first faulty field is reported: the bad `type` keyword, on the entry's name.
#[derive(ValueOrd)]
struct Record {
    id: u8,
    #[asn1(type = "INTEGER")]
    serial: u32,
    #[asn1(context_specific = "31")]
    extra: u8,
}

// Variants' attributes are read too, though the arms do not use them.
#[derive(ValueOrd)]
enum Text<'a> {
    #[asn1(type = "utf8string")]
    Utf8(&'a str),
}

fn main() {}
