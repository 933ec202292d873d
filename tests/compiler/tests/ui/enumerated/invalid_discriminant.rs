use quarn_derive::Enumerated;

const ONE: u8 = 1;

#[derive(Enumerated, Clone, Copy)]
#[repr(u8)]
enum E {
    A = ONE + 1,
}

fn main() {}
