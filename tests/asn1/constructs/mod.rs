//! The modules written by quarn-asn1.

pub mod constructs;
