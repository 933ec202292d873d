use quarn_derive::Sequence;

#[derive(Sequence)]
struct Versioned {
    #[asn1(default = "1 +")]
    version: u8,
}

fn main() {}
