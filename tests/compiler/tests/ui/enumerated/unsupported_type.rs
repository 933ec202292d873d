use quarn_derive::Enumerated;

#[derive(Enumerated, Clone, Copy)]
#[repr(u8)]
#[asn1(type = "integer")]
enum E {
    A = 1,
}

fn main() {}
