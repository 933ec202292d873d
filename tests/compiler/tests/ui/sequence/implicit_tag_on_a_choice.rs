use quarn_derive::{Choice, Sequence};

#[derive(Choice)]
enum Value {
    Flag(bool),
    Number(u32),
}

// A tag on a CHOICE is explicit whatever the mode, here the field's own.
#[derive(Sequence)]
struct Record {
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    value: Value,
}

// And here the module's.
#[derive(Sequence)]
#[asn1(tag_mode = "IMPLICIT")]
struct Module {
    #[asn1(context_specific = "1")]
    value: Option<Value>,
}

fn main() {}
