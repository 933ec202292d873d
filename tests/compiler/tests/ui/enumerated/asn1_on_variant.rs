use quarn_derive::Enumerated;

#[derive(Enumerated, Clone, Copy)]
#[repr(u8)]
enum E {
    #[asn1(type = "INTEGER")]
    A = 1,
}

fn main() {}
