use quarn_derive::Enumerated;

#[derive(Enumerated, Clone, Copy)]
#[repr(u8)]
enum E {
    A = 1,
    B,
}

fn main() {}
