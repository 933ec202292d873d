use quarn_derive::Enumerated;

#[derive(Enumerated)]
struct NotAnEnum {
    a: u8,
}

fn main() {}
