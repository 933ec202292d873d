use quarn_derive::Sequence;

// The kind of item is judged before any attribute is read.
#[derive(Sequence)]
#[asn1(tag_mode = "Explicit")]
enum Algorithm {
    Sha256,
}

#[derive(Sequence)]
union Bits {
    byte: u8,
    word: u16,
}

fn main() {}
