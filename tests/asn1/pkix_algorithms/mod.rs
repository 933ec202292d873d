//! The modules written by quarn-asn1.

pub mod pkix1_algorithms88;
