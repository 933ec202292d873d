struct S<'a> { a: A, #[asn1(type = "OCTET STRING")] data: &'a [u8], z: Z }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::ValueOrd for S<'a> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        use ::quarn::QuarnOrd as _;
        match self.a.quarn_cmp(&other.a)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        match ::quarn::asn1::OctetStringRef::new(&self.data)?.quarn_cmp(&::quarn::asn1::OctetStringRef::new(&other.data)?)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        match self.z.quarn_cmp(&other.z)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
