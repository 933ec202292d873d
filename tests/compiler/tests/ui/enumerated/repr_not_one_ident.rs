#![allow(conflicting_repr_hints)]

use quarn_derive::Enumerated;

#[derive(Enumerated, Clone, Copy)]
#[repr(C, u8)]
enum E {
    A = 1,
}

fn main() {}
