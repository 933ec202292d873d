use quarn::asn1::OctetStringRef;
use quarn_derive::Choice;

// Both are INTEGERs: `Wide(300)` would encode, then decode as `Narrow` and fail.
#[derive(Choice)]
enum Number {
    Narrow(u8),
    Wide(u16),
}

// One tag from a runtime type, one from `type`.
#[derive(Choice)]
enum Bytes<'a> {
    Borrowed(OctetStringRef<'a>),
    #[asn1(type = "OCTET STRING")]
    Owned(Vec<u8>),
}

// Every `Vec` is a SEQUENCE OF.
#[derive(Choice)]
enum List {
    Numbers(Vec<u32>),
    Flags(Box<Vec<bool>>),
}

fn main() {}
