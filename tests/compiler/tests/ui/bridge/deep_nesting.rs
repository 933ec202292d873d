// Input nested deeper than the derive reads is refused with an error, never a stack overflow.
use quarn_derive::Enumerated;

#[derive(Enumerated, Clone, Copy)]
#[repr(u8)]
enum E {
    A = ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))),
}

fn main() {}
