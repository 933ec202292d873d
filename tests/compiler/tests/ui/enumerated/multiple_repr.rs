#![allow(conflicting_repr_hints)]

use quarn_derive::Enumerated;

#[derive(Enumerated, Clone, Copy)]
#[repr(u8)]
#[repr(u16)]
enum E {
    A = 1,
}

fn main() {}
