use quarn_derive::Enumerated;

#[derive(Enumerated, Clone, Copy)]
#[repr(u64)]
enum E {
    A = 1,
}

fn main() {}
