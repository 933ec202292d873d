//! Derive macros for the `quarn` ASN.1 DER library.
//!
//! The work happens in a C++ core; this crate registers the derives and carries the compiler's
//! tokens to the core and back (see `bridge`).

extern crate proc_macro;

mod bridge;

use bridge::Derive;
use proc_macro::TokenStream;

#[proc_macro_derive(Choice, attributes(asn1))]
pub fn derive_choice(input: TokenStream) -> TokenStream {
    bridge::expand(Derive::Choice, input)
}

#[proc_macro_derive(Enumerated, attributes(asn1))]
pub fn derive_enumerated(input: TokenStream) -> TokenStream {
    bridge::expand(Derive::Enumerated, input)
}

#[proc_macro_derive(Sequence, attributes(asn1))]
pub fn derive_sequence(input: TokenStream) -> TokenStream {
    bridge::expand(Derive::Sequence, input)
}

#[proc_macro_derive(ValueOrd, attributes(asn1))]
pub fn derive_value_ord(input: TokenStream) -> TokenStream {
    bridge::expand(Derive::ValueOrd, input)
}
