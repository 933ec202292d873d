use quarn_derive::Enumerated;

#[derive(Enumerated, Clone, Copy)]
enum E {
    A = 1,
}

fn main() {}
